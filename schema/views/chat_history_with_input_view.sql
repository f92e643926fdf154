-- Chat rows with the transaction a row logged. The transaction joins in only when the
-- caller may see it (a wallet's through its membership, one of no wallet its author's):
-- transaction_id is the chat's own note, not a checked reference.
-- The transaction's names (category, subcategory, transfer wallets, goal, debt) join
-- through it, so a chat row that points at nothing visible carries none of them. A chat
-- card stands for a wallet's leg, which names its goal or debt in the linking column.
CREATE VIEW chat_history_with_input_view AS
SELECT
  h.id, h.created_at, h.user_id, h.wallet_id, h.message, h.role, h.is_edited, h.is_transaction,
  h.excluded_from_ai_context, h.transaction_id,
  i.amount, i.category_id, i.date, i.item, i.note, i.type, i.image_url,
  i.subcategory_id, i.original_amount, i.original_currency, i.source_wallet_id,
  i.destination_wallet_id, i.challenge_id, i.linking_savings_id, i.linking_debt_id,
  c.type AS category_type, c.title AS category_title, c.icon_image_url,
  sc.title AS subcategory_title,
  w.currency_symbol AS wallet_currency_symbol, w.currency_code AS wallet_currency_code,
  sw.name AS source_wallet_name, dw.name AS destination_wallet_name,
  s.title AS savings_title, s.type AS savings_type, d.title AS debt_title
FROM chat_history h
LEFT JOIN input i ON i.id = h.transaction_id
  AND (CASE WHEN i.wallet_id IS NULL THEN i.user_id = current_user_id()
            ELSE i.wallet_id IN (SELECT wallet_id FROM _caller_wallets) END)
LEFT JOIN category c ON c.id = i.category_id
LEFT JOIN subcategory sc ON sc.id = i.subcategory_id
LEFT JOIN wallet w ON w.id = h.wallet_id
LEFT JOIN wallet sw ON sw.id = i.source_wallet_id
LEFT JOIN wallet dw ON dw.id = i.destination_wallet_id
LEFT JOIN savings s ON s.id = COALESCE(i.savings_id, i.linking_savings_id)
LEFT JOIN debt d ON d.id = COALESCE(i.debt_id, i.linking_debt_id);
