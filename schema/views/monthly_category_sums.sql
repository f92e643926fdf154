-- Per wallet, month and category: the sum and count of the month's transactions.
CREATE VIEW monthly_category_sums AS
SELECT
  c.id, c.title, c.type, c.icon_image_url, i.wallet_id, substr(i.date, 1, 7) AS month,
  sum(i.amount) AS total_amount, count(*) AS transaction_count
FROM input i
JOIN category c ON c.id = i.category_id
WHERE i.wallet_id IS NOT NULL AND i.date IS NOT NULL
GROUP BY i.wallet_id, month, c.id;
