-- One row per budget, wallet it covers and category it covers: the budget's wallet
-- links, else its own wallet; its linked categories, else its own category. A budget
-- over two wallets therefore shows for either. The category's title, type and icon
-- come with it, and the covered wallet's name and currency.
CREATE VIEW budget_category_links_flat_view AS
SELECT
  b.id AS budget_id, b.title AS budget_title, b.amount AS budget_amount, b.recurrence AS budget_recurrence,
  b.start_date AS budget_start_date, b.created_at, b.user_id, bw.wallet_id,
  c.id AS category_id, c.title AS category_title, c.type AS category_type, c.icon_image_url AS category_icon_url,
  w.name AS wallet_name, w.currency_code, w.currency_symbol
FROM budget b
JOIN (SELECT budget_id, category_id FROM budget_category_links
      UNION ALL
      SELECT x.id, x.category_id FROM budget x
      WHERE x.category_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM budget_category_links y WHERE y.budget_id = x.id)
     ) bc ON bc.budget_id = b.id
JOIN (SELECT budget_id, wallet_id FROM budget_wallet_links
      UNION ALL
      SELECT x.id, x.wallet_id FROM budget x
      WHERE x.wallet_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM budget_wallet_links y WHERE y.budget_id = x.id)
     ) bw ON bw.budget_id = b.id
LEFT JOIN category c ON c.id = bc.category_id
LEFT JOIN wallet w ON w.id = bw.wallet_id;
